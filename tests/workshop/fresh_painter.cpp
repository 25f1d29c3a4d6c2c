#include "support/fresh_painter.h"
