// The cloud rule of the kinds whose body the cloud hides entirely: while the
// bubble carries the cloud, only the cloud overlay of its body shows.
#pragma once

class Bubble;

// Hides every child of overlayNode but the cloud while the cloud attachment is
// present; shows every child otherwise.
void applyCloudCover(Bubble& bubble);
