#include "capture/takes/CFlacWriter.h"
#include "capture/takes/CMp3Writer.h"
#include "capture/takes/COpusWriter.h"
#include "capture/takes/CVorbisWriter.h"
#include "capture/takes/CWavWriter.h"
#include "capture/takes/ITakeWriter.h"

std::unique_ptr<ITakeWriter> CreateTakeWriter(TakeFormat format)
{
    switch (format) {
    case TakeFormat::Mp3: return std::make_unique<CMp3Writer>();
    case TakeFormat::Opus: return std::make_unique<COpusWriter>();
    case TakeFormat::Vorbis: return std::make_unique<CVorbisWriter>();
    case TakeFormat::Flac: return std::make_unique<CFlacWriter>();
    case TakeFormat::Wav: return std::make_unique<CWavWriter>();
    }
    return nullptr;
}
