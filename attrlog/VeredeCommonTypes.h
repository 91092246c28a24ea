#pragma once
// Mounting the entities of module VeredeCommonTypes on the framework's attribute log.

#include "RuzizuVE/VeredeCommonTypes.h"
