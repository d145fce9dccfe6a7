#include "core/ExpressionTables.h"

namespace exprtables {
// Read and written on the main thread only, like every evaluation.
const ExpressionTables* installed = nullptr;
} // namespace exprtables

void setExpressionTables(const ExpressionTables* tables) { exprtables::installed = tables; }

const ExpressionTables* expressionTables() { return exprtables::installed; }
