// Against the layering: the core includes the window kit.
#include "ui/Twips.h"
