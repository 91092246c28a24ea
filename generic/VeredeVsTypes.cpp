#include "RuzizuVE/generic/VeredeVsTypes.h"
