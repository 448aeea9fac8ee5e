#pragma once

/// Local notifications. Their desktop form only logs.
namespace torva::notifications {

void cancelAll();

} // namespace torva::notifications
