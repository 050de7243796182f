// Automation commands of the story-script layer.
#pragma once

void RegisterScriptAutomation();
