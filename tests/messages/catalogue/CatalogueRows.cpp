#include "messages/catalogue/CatalogueRows.h"

#include <vector>

namespace {

std::vector<CatalogueRowSet>& Sets() {
  static std::vector<CatalogueRowSet> sets;  // filled before main, read after
  return sets;
}

}  // namespace

bool RegisterCatalogueRows(const CatalogueRow* rows, size_t count, const char* file) {
  Sets().push_back(CatalogueRowSet{rows, count, file});
  return true;
}

const CatalogueRowSet* CatalogueRowSets(size_t* count) {
  *count = Sets().size();
  return Sets().data();
}
