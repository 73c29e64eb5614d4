// The templates of the consent object and of its four dialogs, with their texts.
#pragma once

namespace pinloop {

void AddConsentTemplates();

}  // namespace pinloop
