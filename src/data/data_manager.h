#pragma once
// The scene's master data: the tables loaded from the content folder when the main scene is
// created. A world built for a test may hand over its tables instead.
//
// Bad content is refused before the engine starts (the program lists every problem and exits);
// should it still be reached here, every problem is logged and what could be read is kept.

#include <map>
#include <optional>
#include <string>

#include "data/master_data.h"
#include "run/singleton.h"

namespace bs {

class DataManager : public Singleton<DataManager>, public MasterData {
  public:
    // Tables from Engine::Current().Device().contentFolder / "tables".
    DataManager() = default;
    // Tables from CSV texts keyed by table name (see MasterData::LoadCsvTexts).
    explicit DataManager(std::map<std::string, std::string> csvTables);

  protected:
    void SingletonAwake() override;

  private:
    std::optional<std::map<std::string, std::string>> csvTables_;
};

}  // namespace bs
