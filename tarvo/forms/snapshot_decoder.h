// Decodes a KUN image from the undo journal back into the picture: the rows between the
// row markers give the picture's height and width, their runs the cells. It trusts no
// byte of the image: a damaged one changes nothing.
#pragma once

#include "tarvo/kun.h"
#include "tarvo/picture.h"

// Decodes the first length bytes of image (8 header bytes, then the runs) into target
// and sets each cell's flag in changes (1 where the cell changed, else 0); height and
// width become the image's. Returns false and changes nothing when the image has no row
// marker, a run before the first marker or a negative run, or a width above 40; when its
// rows are not all as wide as the first, "error.txt" also names the first row that
// differs.
bool decodeSnapshot(const KunImage& image, int length, Picture& target, Picture& changes,
                    int& height, int& width);
