#include "RuzizuVE/generic/RuzizuVeTypes.h"
