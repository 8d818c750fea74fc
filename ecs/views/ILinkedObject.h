/*
 * Joins linking and listening in one interface; virtual inheritance leaves a single Hash to
 * implement.
 */
#pragma once

#include "ecs/views/IEntityHashHolder.h"
#include "ecs/views/ILinkable.h"
#include "ecs/views/ILinkableListener.h"

namespace tindrel {

class ILinkedObject : public ILinkable, public virtual IEntityHashHolder, public ILinkableListener {};

}  // namespace tindrel
