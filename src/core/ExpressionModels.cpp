#include "core/ExpressionModels.h"

namespace exprmodels {
// Read and written on the main thread only, like every evaluation.
const ExpressionModels* installed = nullptr;
} // namespace exprmodels

void setExpressionModels(const ExpressionModels* models) { exprmodels::installed = models; }

const ExpressionModels* expressionModels() { return exprmodels::installed; }
