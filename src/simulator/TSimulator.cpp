/*
 * Runs one firmware variant on a thread of its own and steps it one input at a time. Start resets
 * the variant, copies the menu into the shared host tables, restores or erases the EEPROM and
 * starts the thread; WaitIdle then blocks until the firmware waits in sim_wait_input with an empty
 * queue, or its main() has returned, and captures the panel. Send queues one input and waits the
 * same way. The file-scope channel and the running pointer are shared by every TSimulator, which
 * is why only one firmware runs at once. Stop raises the stop flag, joins the thread and keeps the
 * EEPROM bytes.
 */
#include "TSimulator.h"

#include "firmware/SimHost.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

namespace {

// How long an input may take before the firmware counts as hung: far above any real run
// (a key is answered in microseconds), low enough that a test fails instead of hanging.
constexpr auto kInputTimeout = std::chrono::seconds(10);

// The hand-over between the simulator and the firmware thread, which waits in vqenc_event().
struct TChannel
{
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<int> inputs;
    bool idle = false; // the firmware waits for an input
    bool finished = false; // the firmware thread has ended
    bool stop = false;
    double delayUs = 0;
};

TChannel channel;
TSimulator* running = nullptr; // the simulator whose firmware runs

// Up turns the encoder left and Down turns it right; a value outside the listed keys counts as a
// press.
int InputOf(TSimKey key)
{
    switch (key) {
    case TSimKey::Up:
        return SIM_INPUT_LEFT;
    case TSimKey::Down:
        return SIM_INPUT_RIGHT;
    case TSimKey::Press:
        return SIM_INPUT_PRESS;
    case TSimKey::Back:
        return SIM_INPUT_BACK;
    case TSimKey::Timeout:
        return SIM_INPUT_TIMEOUT;
    }
    return SIM_INPUT_PRESS;
}

} // namespace

// Runs on the firmware thread. Idle is raised only when no input is queued, so WaitIdle wakes only
// once the firmware has used up every input. Stop wins over queued inputs: SIM_INPUT_STOP makes
// vqenc_event jump back out of main().
extern "C" int sim_wait_input(void)
{
    std::unique_lock lock(channel.mutex);
    if (channel.inputs.empty()) {
        channel.idle = true;
        channel.changed.notify_all();
    }
    channel.changed.wait(lock, [] { return channel.stop || !channel.inputs.empty(); });
    if (channel.stop)
        return SIM_INPUT_STOP;
    const int input = channel.inputs.front();
    channel.inputs.pop_front();
    // Cleared on taking the input, so that WaitIdle keeps waiting until the firmware comes back
    // here.
    channel.idle = false;
    return input;
}

extern "C" void sim_delay_us(double us)
{
    // Only the firmware thread writes it, while the simulator waits for it.
    channel.delayUs += us;
}

TSimulator::TSimulator() = default;

TSimulator::~TSimulator()
{
    Stop();
}

const TSimFirmwareApi* TSimulator::Api() const
{
    if (IsCharacterDisplay(FSetup.display))
        return FSetup.asteriskDefaults ? &lcd_a1_api : &lcd_a0_api;
    return FSetup.asteriskDefaults ? &oled_a1_api : &oled_a0_api;
}

bool TSimulator::IsRunning() const
{
    // The pointer check matters because another simulator's Start stops this one and clears
    // running.
    return running == this && FThread.joinable();
}

void TSimulator::Stop()
{
    // With no thread, or one already joined, there is nothing to do, so the destructor and every
    // state change can call Stop freely.
    if (!FThread.joinable())
        return;
    {
        std::lock_guard lock(channel.mutex);
        // Set under the lock so that sim_wait_input's predicate sees it; the firmware then leaves
        // main() and the thread ends, which lets join return.
        channel.stop = true;
        channel.changed.notify_all();
    }
    FThread.join();
    // The EEPROM outlives the run, as the chip's does.
    size_t size = 0;
    // Read only after the join, when the firmware thread no longer writes the EEPROM.
    const uint8_t* eeprom = Api()->eeprom(&size);
    FEeprom = QByteArray(reinterpret_cast<const char*>(eeprom), qsizetype(size));
    if (running == this)
        running = nullptr;
}

void TSimulator::Unload()
{
    Stop();
    // FEeprom stays, but only Load can start again, and it erases the EEPROM.
    FMenu = TSimMenu();
    FLoaded = false;
}

bool TSimulator::Load(const TSimMenu& menu, const TSimSetup& setup, QString* error)
{
    Stop();
    FMenu = menu;
    FSetup = setup;
    FLoaded = true;
    return Start(true, error);
}

bool TSimulator::Restart(QString* error)
{
    if (!FLoaded) {
        *error = QStringLiteral("No menu is loaded into the simulator.");
        return false;
    }
    Stop();
    return Start(false, error);
}

bool TSimulator::Reflash(const TSimMenu& menu, QString* error)
{
    if (!FLoaded) {
        *error = QStringLiteral("No menu is loaded into the simulator.");
        return false;
    }
    Stop();
    FMenu = menu;
    return Start(false, error);
}

bool TSimulator::Start(bool eraseEeprom, QString* error)
{
    // The globals belong to one run, so the simulator that holds them is stopped first and keeps
    // its EEPROM.
    if (running && running != this)
        running->Stop();
    running = this;
    const TSimFirmwareApi* api = Api();

    // Power on: the engine, the RAM and the display and encoder libraries as after a reset.
    api->reset();
    // These pointers point into FMenu, so FMenu must stay unchanged while the firmware runs; every
    // caller that replaces it calls Stop first.
    sim_geometry = { FMenu.menuLinesCount, FMenu.firstLinePos, FMenu.lineHeight };
    sim_main_menu_string = FMenu.mainMenuName.constData();
    const int count = int(FMenu.nodes.size());
    if (!sim_nodes_build(count)) {
        *error = QStringLiteral("Out of memory for the node table.");
        // Cleared so that no simulator counts as running; no thread was started.
        running = nullptr;
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const TSimNode& n = FMenu.nodes[std::size_t(i)];
        sim_nodes_set(i, uint8_t(i), n.title.constData(), n.function, n.property, n.links[0],
            n.links[1], n.links[2], n.links[3]);
    }
    api->setFactoryTable(
        FMenu.propertyKinds.data(), int(FMenu.propertyKinds.size()), FMenu.secondSample ? 1 : 0);
    // Keys past the menu's last property must read 0xFFFF, so the table is filled before the copy;
    // layoutKeys must hold at most SIM_MAX_PROPERTIES + 1 entries.
    std::fill(std::begin(sim_layout_keys), std::end(sim_layout_keys), uint16_t(0xFFFF));
    std::copy(FMenu.layoutKeys.begin(), FMenu.layoutKeys.end(), std::begin(sim_layout_keys));
    sim_layout_signature = FMenu.layoutSignature;
    sim_lcd_columns = uint8_t(DisplayColumns(FSetup.display));
    sim_lcd_rows = uint8_t(DisplayRows(FSetup.display));
    sim_drivers_reset();

    size_t size = 0;
    uint8_t* eeprom = api->eeprom(&size);
    // The kept EEPROM comes back only when its size matches the variant's; an empty FEeprom,
    // before any run has stopped, or bytes from another variant give an erased EEPROM instead.
    if (eraseEeprom || FEeprom.size() != qsizetype(size))
        api->eraseEeprom();
    else
        std::memcpy(eeprom, FEeprom.constData(), size);

    {
        // Reset before the thread starts, so that a stop or finished flag left by the last run
        // cannot end this one at once.
        std::lock_guard lock(channel.mutex);
        channel.inputs.clear();
        channel.idle = false;
        channel.finished = false;
        channel.stop = false;
        channel.delayUs = 0;
    }
    // Whether main() returned or a stop jumped out of it, finished is raised and WaitIdle wakes.
    FThread = std::thread([api] {
        sim_run_firmware(api);
        std::lock_guard lock(channel.mutex);
        channel.finished = true;
        channel.changed.notify_all();
    });
    return WaitIdle(error);
}

bool TSimulator::WaitIdle(QString* error)
{
    std::unique_lock lock(channel.mutex);
    // Settled means the firmware ended or waits with an empty queue; after ten seconds wait_for
    // gives false instead. The lock is released before the capture because the firmware thread is
    // then blocked, or ended, and leaves the display memories alone.
    const bool settled = channel.changed.wait_for(lock, kInputTimeout,
        [] { return channel.finished || (channel.idle && channel.inputs.empty()); });
    const bool finished = channel.finished;
    lock.unlock();
    if (!settled) {
        *error = QStringLiteral("The firmware did not come back to wait for the encoder.");
        return false;
    }
    // Captured even when main() returned, so the last picture stays.
    CaptureFrame();
    if (finished) {
        *error = QStringLiteral("The firmware's main() returned.");
        return false;
    }
    return true;
}

bool TSimulator::Send(TSimKey key, QString* error)
{
    if (!IsRunning()) {
        *error = QStringLiteral("The simulator is not running; restart it.");
        return false;
    }
    {
        std::lock_guard lock(channel.mutex);
        channel.inputs.push_back(InputOf(key));
        // Cleared here too, so that WaitIdle cannot see the idle state left from before this
        // input.
        channel.idle = false;
        channel.changed.notify_all();
    }
    return WaitIdle(error);
}

void TSimulator::CaptureFrame()
{
    TSimFrame frame;
    frame.display = FSetup.display;
    if (IsCharacterDisplay(FSetup.display)) {
        frame.panelOn = sim_lcd_on != 0;
        const int columns = DisplayColumns(FSetup.display);
        for (int r = 0; r < DisplayRows(FSetup.display); ++r) {
            QByteArray row(columns, ' ');
            // Cells are read from the row's DDRAM start address, masked to 0x00-0x7F: a row
            // starting at 0x40 reads column 63 at 0x7F and column 64 at 0x00.
            const uint8_t start = sim_lcd_row_address(uint8_t(r));
            for (int c = 0; c < columns; ++c)
                row[c] = char(sim_lcd_ddram[(start + c) & 0x7F]);
            frame.rows << row;
        }
    } else {
        frame.panelOn = sim_oled_on != 0;
        frame.inverted = sim_oled_inverted != 0;
        // The whole page-layout memory, 128 x 64 / 8 = 1024 bytes.
        frame.oled = QByteArray(
            reinterpret_cast<const char*>(sim_oled_gddram), qsizetype(sizeof sim_oled_gddram));
    }
    FFrame = frame;
}

double TSimulator::DelayMs() const
{
    std::lock_guard lock(channel.mutex);
    // Only the running simulator's delays are counted; any other reports 0.
    return running == this ? channel.delayUs / 1000.0 : 0.0;
}

bool TSimulator::PropertyValue(int index, uint8_t value[4], uint8_t* kind) const
{
    // Only the running simulator's variant holds its RAM table.
    if (running != this)
        return false;
    return Api()->propertyBytes(index, value, kind) != 0;
}
