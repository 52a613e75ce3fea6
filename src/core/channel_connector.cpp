/*
 * Owns the process's one connector; a second Install destroys the first, so references from
 * Channel() must not be kept.
 */
#include "core/channel_connector.h"

#include <stdexcept>

namespace {

std::unique_ptr<ChannelConnector> installed;

}  // namespace

void ChannelConnector::Install(std::unique_ptr<ChannelConnector> connector) { installed = std::move(connector); }

ChannelConnector& Channel() {
  if (!installed) throw std::logic_error("no channel connector is installed");
  return *installed;
}
