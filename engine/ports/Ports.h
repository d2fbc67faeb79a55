#pragma once

class Atlas;
class AudioPort;
class ClockPort;
class FilePort;
class HostPort;
class HttpPort;
class StorePort;
class SystemPort;
class TextPort;

// Everything a run needs of the world outside. The ports outlive the run.
struct Ports {
  ClockPort& clock;
  SystemPort& system;
  StorePort& store;
  HttpPort& http;
  FilePort& files;
  HostPort& host;
  AudioPort& audio;
  TextPort& text;
  const Atlas& atlas;
};
