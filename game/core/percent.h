// Whole percentages applied to whole counts, worked in exact integer
// arithmetic: a single-precision factor such as 1.05f or 0.8f is not exact, and
// truncating its product loses one (a 5 % bonus on 100 coins paid 104).
#pragma once

// count raised by percent, truncated toward zero: int((percent / 100 + 1) × count).
int raisedByPercent(int count, int percent);

// count lowered by percent, truncated toward zero: int((1 − percent / 100) × count).
int loweredByPercent(int count, int percent);

// count shortened as if worked percent faster, truncated toward zero:
// int(count ÷ (percent / 100 + 1)). A percent of −100 or below gives count.
int shortenedByPercentFaster(int count, int percent);
