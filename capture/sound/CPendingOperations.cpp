#include "capture/sound/CPendingOperations.h"

CPendingOperations::~CPendingOperations()
{
    for (pa_operation* op : m_ops) {
        if (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
            pa_operation_cancel(op);
        pa_operation_unref(op);
    }
}

void CPendingOperations::Track(pa_operation* op)
{
    std::erase_if(m_ops, [](pa_operation* o) {
        if (pa_operation_get_state(o) == PA_OPERATION_RUNNING)
            return false;
        pa_operation_unref(o);
        return true;
    });
    if (op)
        m_ops.push_back(op);
}
