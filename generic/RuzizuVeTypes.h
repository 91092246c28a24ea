#pragma once
// The reflective view of the types of module RuzizuVeTypes.

#include "RuzizuVE/RuzizuVeTypes.h"
