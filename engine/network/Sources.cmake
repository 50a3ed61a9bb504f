list(APPEND VARN_ENGINE_NET_SOURCES
    network/FormEncoding.cpp
    network/HttpClient.cpp
    network/HttpReply.cpp
    network/HttpRequest.cpp
    network/HttpResponse.cpp
    network/HttpTransfer.cpp
    network/JsonReader.cpp
    network/ServiceConfig.cpp
)
