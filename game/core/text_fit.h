// The fit rule of the text setters: a text widget's layout gives it a box as
// the custom property "W*H", and the text is scaled to fit that box, capped.
#pragma once

#include <optional>
#include <string>

struct FitBox {
  int width = 0;
  int height = 0;
};

// "W*H" with the leading decimal digits of each part. Nothing for a property
// shorter than 3 characters, without two parts, or with a side that is not positive.
std::optional<FitBox> parseFitBox(const std::string& property);

// min(box width / content width, box height / content height × the height
// factor), at most the cap; language 29 has the height factor 1.3 (when asked
// for) and the cap 1.3, all others no factor and 1.05. An empty content side
// does not limit the scale.
float fitScale(float contentWidth, float contentHeight, float boxWidth, float boxHeight, int language,
               bool useHeightFactor);
