#pragma once
// The text table the title and tutorial scenes read when no main scene's data is at hand: the
// content folder's Entity_StringData, read once per process.

namespace bs {

class MasterData;

const MasterData& TitleContentTables();

}  // namespace bs
