#include "ui/background_jobs.h"

#include <QThreadPool>

namespace zolba::ui {

QThreadPool* backgroundJobs() {
  static QThreadPool pool;
  return &pool;
}

}  // namespace zolba::ui
