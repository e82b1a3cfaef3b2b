#pragma once

// The detector moved to base/ so that the file workers of search in files,
// which sit below app/, can read files the way documents do.
#include "base/EncodingDetector.h"
