#include "screens/widget_templates.hpp"

#include "engine/core/template.hpp"

namespace br {

void RegisterWidgetTemplates() {
    eng::RegisterTemplateLoader();
    RegisterLoadingTemplates();
    RegisterMessageTemplates();
}

}  // namespace br
