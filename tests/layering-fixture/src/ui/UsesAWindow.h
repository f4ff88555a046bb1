// Against the layering: the kit includes a window folder.
#include "maps/ui/MapSettingsEditor.h"
