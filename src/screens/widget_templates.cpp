/*
 * Registers the template loader first, then has each widget group register its own templates.
 */
#include "screens/widget_templates.hpp"

#include "engine/core/template.hpp"
#include "screens/dialog_templates.hpp"

namespace br {

void RegisterWidgetTemplates() {
    eng::RegisterTemplateLoader();
    RegisterLoadingTemplates();
    RegisterMessageTemplates();
    RegisterDialogTemplates();
}

}  // namespace br
