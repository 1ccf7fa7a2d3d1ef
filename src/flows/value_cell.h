#pragma once
// The value cell conversions live with the page model's items.
#include "page/item_value.h"
