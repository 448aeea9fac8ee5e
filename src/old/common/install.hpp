#pragma once

/// The earlier generation's shared services: what several earlier scenes use.
namespace torva::old {

/// Registers the shared earlier scenes and windows and answers the upcalls that the earlier generation serves.
void install();

} // namespace torva::old
