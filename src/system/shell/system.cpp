#include "system/crashlog.h"
#include "system/shell/system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include <imgui.h>

#include "components/environment/tilemapdraw.h"
#include "components/fontrenderer.h"
#include "editor/debugdraw/gameobjectinfovisualizer.h"
#include "graphics/camera.h"
#include "graphics/fontatlas.h"
#include "graphics/geometryrenderer/geometryrenderer.h"
#include "system/mathutils.h"
#include "graphics/rendermanager.h"
#include "graphics/shader.h"
#include "gamefiles/componentregistry.h"
#include "objects/prefab.h"
#include "objects/scenelist.h"
#include "platform/documents.h"
#include "platform/datafolder.h"
#include "platform/files.h"
#include "platform/imguibackend.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "system/config.h"
#include "system/controller.h"
#include "system/errorlog.h"
#include "graphics/graphicsstartup.h"
#include "system/input.h"
#include "system/shell/levelservices.h"
#include "system/shell/mainloop.h"
#include "system/shell/startupwork.h"
#include "system/options.h"
#include "components/performancevisualizer.h"
#include "system/programstate.h"
#include "system/resourcescan.h"
#include "system/soundidentifiers.h"
#include "system/soundsystem.h"
#include "system/window.h"

std::string soundIdentifiersPath;
std::vector<std::string> dataFoldersTried;

namespace {
const char* const kSource = "system\\system";

// Truncation toward zero; a value from config.txt beyond int range saturates instead of being
// undefined.
int32_t TruncateToInt32(float value) {
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::clamp(value, -2147483520.0f, 2147483520.0f));
}
// The window was closed or the process told to end before the loop could see it: nothing was
// saved yet, so the process simply ends as a quit from the loop would.
[[noreturn]] void EndDuringStartUp() {
  std::printf("Quit requested during start-up.\n");
  std::fflush(stdout);
  std::_Exit(0);
}

std::string WorkingFolder() {
  std::error_code error;
  const std::string folder = std::filesystem::current_path(error).string();
  return error ? std::string(".") : folder;
}

// A file can be made (and removed) in the folder: the check root's permissions cannot fool.
bool CanWriteIn(const std::string& nativeFolder) {
  std::string probe = (nativeFolder.empty() ? std::string(".") : nativeFolder) + "/.tamsel-probe-XXXXXX";
  const int descriptor = mkstemp(probe.data());
  if (descriptor < 0) return false;
  close(descriptor);
  std::remove(probe.c_str());
  return true;
}
}  // namespace

void System::EnterDataFolder(const std::string& installedFolder) {
  const Platform::DataFolderSearch search = Platform::FindDataFolder(installedFolder);
  if (!search.found.empty() && chdir(search.found.c_str()) == 0) {
    dataFoldersTried.clear();
    return;
  }
  dataFoldersTried = search.tried;
}

std::string ResourceFolderNotFoundMessage(const std::string& resourceFolder) {
  std::string message = "Resource folder not found: \"" + resourceFolder + "\" in ";
  if (dataFoldersTried.empty()) return message + WorkingFolder();
  for (size_t i = 0; i < dataFoldersTried.size(); ++i) {
    message += (i == 0 ? "" : ", ") + dataFoldersTried[i];
  }
  return message + " (TAMSEL_DATA_DIR names another folder)";
}

void SetUpCameraFromConfig() {
  Camera::position = {config.cameraPosition.x, config.cameraPosition.y, config.cameraPosition.z};
  Camera::pixelPosition = {TruncateToInt32(config.cameraPosition.x),
                           TruncateToInt32(config.cameraPosition.y)};
  Camera::zoom = config.cameraZoom;
  Camera::roll = config.cameraRoll;
  Camera::UpdateView();
  Camera::UpdateProjection();
  ViewProjectionMatrix = Mat4Multiply(ProjectionMatrix, ViewMatrix);
}

void SetUpDocumentsFolder() {
  const std::string documents = Platform::DocumentsFolder();
  const std::string tamsel = Platform::WindowsPath(documents) + "\\Tamsel";
  if (!documents.empty() && Platform::CreateDirectories(tamsel) &&
      CanWriteIn(Platform::NativePath(tamsel))) {
    documentsFolder = tamsel;
    CrashLog::SetReportPath(Platform::NativePath(MakeDocumentsPath("ErrorLog.txt")));
    return;
  }
  std::printf("No Documents folder could be used; per-user files go to the working folder.\n");
  documentsFolder.clear();
  if (CanWriteIn(".")) return;
  const std::string tried = documents.empty() ? std::string("no Documents folder is known")
                                              : Platform::NativePath(tamsel) + " cannot be written";
  Platform::ShowErrorMessage(
      "Tamsel: progress will not be saved",
      "Progress, settings and options cannot be saved: " + tried + ", nor can the working folder " +
          WorkingFolder() + ".\nMake one of them writable (XDG_DOCUMENTS_DIR names another "
          "Documents folder).");
}

bool System::Load() {
  // Known before the first check, so that every report reaches the user's folder.
  SetUpDocumentsFolder();

  LogCriticalError(Window::Load(), "Window failed to load", "Window::Load(hInstance)", kSource);

  // What an interrupted save of config.txt, soundIdentifiers.txt or ErrorLog.txt left behind.
  if (!documentsFolder.empty()) Platform::RemoveSaveTemporaries(documentsFolder);
  LoadConfig(MakeDocumentsPath("config.txt"));

  // The scan, the fonts and the sound files go on a worker while SDL and the driver make the
  // window and the GL context (a third of the start-up); the sound device opens first, here.
  // Only a folder that passes the checks below is scanned; they are reported in their place,
  // after the window.
  const bool soundReady = SoundSystem::OpenDevice();
  const std::string resourceFolder = config.resourceFolder;
  StartupWork startupWork;
  if (Platform::DirectoryExists(resourceFolder) && ResourceFolderRefusal(resourceFolder).empty())
    startupWork.Start(resourceFolder);

  mainWindow = Window::Create(config.windowX, config.windowY, config.windowWidth,
                              config.windowHeight, "Brellwick");
  LogCriticalError(mainWindow != nullptr, "ERROR: Window failed to create", "mainWindow", kSource);

  LogCriticalError(Graphics::Load(mainWindow), "ERROR: Graphics failed to load",
                   "Graphics::Load(mainWindow)", kSource);
  std::string graphicsProblem;
  const bool graphicsReady = Graphics::Initialize(mainWindow, &graphicsProblem);
  LogCriticalError(graphicsReady,
                   ("Graphics failed to initialize" +
                    (graphicsProblem.empty() ? std::string() : ": " + graphicsProblem)).c_str(),
                   "Graphics::Initialize(mainWindow)", kSource);

  LogCriticalError(Input::Load(), "Input failed to load", "Input::Load()", kSource);
  controllers.push_back(Controller{});  // one pad record: vibration off, flags 0, user index 0

  SetUpCameraFromConfig();

  // Without the resource folder nothing could load: stop here with a report, not later at random.
  LogCriticalError(Platform::DirectoryExists(resourceFolder),
                   ResourceFolderNotFoundMessage(resourceFolder).c_str(),
                   "ScanResourceFiles(resourceFolder)", kSource);
  // The root or the home folder would be walked for minutes (or for good): no resource folder.
  const std::string refusal = ResourceFolderRefusal(resourceFolder);
  LogCriticalError(refusal.empty(), ("Resource folder refused, it is " + refusal).c_str(),
                   "ResourceFolderRefusal(resourceFolder).empty()", kSource);
  const ResourceScanResult scan = startupWork.Finish(resourceFolder);
  if (scan == ResourceScanResult::QuitRequested) EndDuringStartUp();
  LogCriticalError(scan != ResourceScanResult::TooDeep, "Resource folder nested too deep",
                   "ScanResourceFiles(resourceFolder)", kSource);
  LogCriticalError(scan != ResourceScanResult::TooManyEntries,
                   "Resource folder holds too many entries", "ScanResourceFiles(resourceFolder)",
                   kSource);

  LogCriticalError(soundReady, "Sounds failed to load", "SoundSystem::Load()", kSource);
  // The player's options after the device, whose volumes they set, and with the window made.
  LoadOptions(MakeDocumentsPath("options.txt"));
  ApplyWindowOptions();
  LogCriticalError(RenderManager::Load(shaderFiles, textureFiles, materialFiles,
                                       config.defaultShaderFilename, config.defaultTextureFilename,
                                       config.defaultMaterialFilename),
                   "RenderManager failed to load",
                   "RenderManager::Load(config.defaultShaderFilename, "
                   "config.defaultTextureFilename, config.defaultMaterialFilename)",
                   kSource);
  // Every material without a shader of its own draws with it: without it the game shows nothing.
  const std::string shaderProblem = "The default shader " + config.defaultShaderFilename +
                                    " could not be built (the console output says why): nothing would be drawn";
  LogCriticalError(RenderManager::defaultShader != nullptr && RenderManager::defaultShader->IsUsable(),
                   shaderProblem.c_str(), "RenderManager::defaultShader->IsUsable()", kSource);
  FontRenderer::BuildFontAtlases(startupWork.Fonts());
  // Not a check: without its buffers the tilemap only does not draw.
  // The context is new: names kept from an earlier start-up in this process belong to a context
  // that is gone, and drawing through them would use whatever this one hands out under them.
  TilemapManager::tileVertexArray = TilemapManager::tileVertexBuffer = TilemapManager::tileIndexBuffer = 0;
  if (!TilemapManager::CreateBuffers()) std::printf("Tilemap draw buffers could not be made.\n");
  LogCriticalError(GameObjectUtility::LoadPrefabStorage(), "Prefabs failed to load",
                   "GameObjectUtility::LoadPrefabStorage()", kSource);
  // A missing or unreadable SceneConfig.ini leaves the list empty, which the level's load
  // reports; what kind of file it was is said here.
  if (!LoadSceneConfig())
    std::printf("Resource Files\\Config\\SceneConfig.ini could not be read (a regular file of at most 64 MB)\n");
  RegisterComponentTypes();

  soundIdentifiersPath = MakeDocumentsPath("soundIdentifiers.txt");
  SaveSoundIdentifiers();

  fixedDeltaTime = FixedDeltaTimeFor(config.projectedFPS);

  LogCriticalError(PerformanceVisualizer::Load(), "Failed to create perfomance visualizer",
                   "PerformanceVisualizer::Load()", kSource);
  LogCriticalError(GOInfoVisualizer::Load(), "Failed to create object info visualizer",
                   "GOInfoVisualizer::Load()", kSource);
  return true;
}

void System::Initialize() {
  LogCriticalError(Input::Initialize(mainWindow->GetHWNDPtr()), "Input failed to initialize",
                   "Input::Initialize(mainWindow->GetHWNDPtr())", kSource);
  LogCriticalError(GeometryRenderer::Initialize(), "Drawing debugger failed to initialize",
                   "GeometryRenderer::Initialize()", kSource);
  LogCriticalError(GOInfoVisualizer::Initialize(), "Object info visualizer failed to initialize",
                   "GOInfoVisualizer::Initialize()", kSource);
}

void System::Unload() {
  // Meshes and textures newest first, then shaders and materials oldest first.
  RenderManager::Unload();
  // The text atlases and their shared buffers belong to this GL context: a later start-up in the
  // same process builds them anew instead of drawing through stale names.
  FreeFontAtlases();
  // So do the ImGui back ends' objects; the options page's ImGui context goes with them, so that
  // a later start-up in the process starts them again on its own window.
  Platform::StopImGuiBackends();
  if (ImGui::GetCurrentContext()) ImGui::DestroyContext();

  // Windows: the records go now; the platform windows and the GL context at the end.
  while (!windows.empty()) Window::Destroy(windows.back());

  Input::Unload();  // both key-state arrays
  SoundSystem::Unload();  // channels 0 to 31 stopped, every sound and the device released
  GeometryRenderer::Unload();  // the debug shapes' meshes
  PerformanceVisualizer::Unload();  // the performance lines' parent object with its lines
  GOInfoVisualizer::Unload();       // the object-info visualiser's object
  GameObjectUtility::FreePrefabStorage();  // each prefab's object tree, then its record

  Platform::ShutDownVideo();
}
