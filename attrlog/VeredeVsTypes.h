#pragma once
// Mounting the entities of module VeredeVsTypes on the framework's attribute log.

#include "RuzizuVE/VeredeVsTypes.h"
