#include "RuzizuVE/generic/VeredeCommonTypes.h"
