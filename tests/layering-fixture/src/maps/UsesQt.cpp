// Against the layering: the core includes Qt.
#include <QString>
