// The hand-drawn figures, read from the designer's picture book.
#pragma once

#include <istream>
#include <map>
#include <string>

#include "figure.h"

namespace pinloop {

using Pictures = std::map<std::string, Figure>;

Pictures ReadPictures(std::istream& book);

}  // namespace pinloop
