#include "data/data_problem.h"

namespace bs {

std::string DataProblem::ToString() const {
    return file + ":" + std::to_string(row) + ":" + column + ": " + what;
}

}  // namespace bs
