// Registration of the memo pad's components.
#pragma once

void RegisterMemoComponents();
