/*
 * Shows the pending toast at Start, after Awake has set Instance.
 */
#include "screens/toast_holder.hpp"

#include "screens/toast_manager.hpp"

namespace br {

void ToastHolder::Start() {
    ToastManager::ShowPending();
}

}  // namespace br
