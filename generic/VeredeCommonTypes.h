#pragma once
// The reflective view of the types of module VeredeCommonTypes.

#include "RuzizuVE/VeredeCommonTypes.h"
