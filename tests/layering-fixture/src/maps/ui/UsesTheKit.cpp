// In order: a window folder on the kit and its own core.
#include "ui/Twips.h"
#include "maps/RecordLists.h"
