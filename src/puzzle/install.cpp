/*
 * Makes the puzzle layer known to the engine: it pairs template names with the functions that
 * build them, and adds the board and the data types to the Registry.
 */
#include "puzzle/install.h"

#include "engine/data/resources.h"
#include "puzzle/board/board.h"
#include "puzzle/data/context_pool.h"
#include "puzzle/data/data_container.h"
#include "puzzle/data/json_file_system.h"
#include "puzzle/view/circle_wave_control.h"

namespace pinloop {

// Has to run before anything asks Resources for one of these templates by name.
void InstallPuzzle() {
    Resources::AddTemplate(DotController::kTemplate, DotController::Build);
    Resources::AddTemplate(RopeControl::kTemplate, RopeControl::Build);
    Resources::AddTemplate(CircleWaveControl::kTemplate, CircleWaveControl::Build);
    Resources::AddTemplate(FigureView::kGuideTemplate, FigureView::BuildGuide);
    Resources::AddTemplate(FigureView::kMarkerTemplate, FigureView::BuildMarker);
    Registry::Add<Board, ContextPool, DataContainer, JsonFileSystem>();
}

}  // namespace pinloop
