#pragma once

#include <functional>
#include <string>

#include "form_description.h"
#include "vcl/form.h"

namespace portcalc::ui {

// Finds the handler a description names; empty when the form has none.
using HandlerResolver = std::function<vcl::TNotifyEvent(const std::string& handlerName)>;

// Creates the components of a description on a form, binds their events and
// sets the tab order. Throws portcalc::Exception when the description names
// a parent, component or handler that does not exist.
void LoadForm(vcl::TForm& form, const FormDescription& description, const HandlerResolver& resolve);

}  // namespace portcalc::ui
