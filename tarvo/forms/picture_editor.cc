#include "tarvo/forms/picture_editor.h"
