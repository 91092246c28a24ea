#pragma once
// The reflective view of the types of module VeredeVsTypes.

#include "RuzizuVE/VeredeVsTypes.h"
