#pragma once

// Registers the template of every kind of panel under the kind's name.
void RegisterPanelTemplates();
