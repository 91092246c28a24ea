#pragma once
// Mounting the entities of module RuzizuVeTypes on the framework's attribute log.

#include "RuzizuVE/RuzizuVeTypes.h"
