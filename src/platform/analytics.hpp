#pragma once

/// The analytics service. Its desktop form only logs.
namespace torva::analytics {

void init();

} // namespace torva::analytics
