#include "screens/widget_templates.hpp"

namespace br {

void RegisterWidgetTemplates() {
    RegisterLoadingTemplates();
    RegisterMessageTemplates();
}

}  // namespace br
