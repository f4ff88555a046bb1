// In order: the app on everything below it.
#include "ui/Twips.h"
#include "locator/ui/CoordinateLocator.h"
#include "gamelink/GameLink.h"
#include <QWidget>
