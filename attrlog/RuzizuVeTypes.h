#pragma once
// Mounting the entities of module RuzizuVeTypes on the framework's attribute
// log.  ViConfig keeps the framework's base behaviour for now.

#include "RuzizuVE/RuzizuVeTypes.h"
#include "RuzizuVE/attrlog/AttrLogSupport.h"
