// The built-in 40 by 40 picture that option "-y" writes to "tarvo.xbm" to recover from a
// lost or broken picture: one set cell a row along a gentle curve. picture is not touched.
#pragma once

// A file that cannot be created is not reported.
void writeDefaultXbm();
