/*
 * Builds the client's module list and wires its service slots. GameClientSetup adds nothing
 * itself: it only stores ComposeGame as a callback. When that runs, it registers the social button
 * template, adds the modules, and ends with InstallServices, which fills the slots from the same
 * client members.
 */
#include "app/compose/GameSetup.h"

#include "app/compose/Modules.h"
#include "platform/sns/SNSButton.h"

namespace App {

using GameClient::Client;

void ComposeGame(Client& client) {
  GameClient::SNSButton::Register();  // the template component of the social buttons
  client.AddModule(client.Native);
  client.AddModule(client.Event);
  client.AddModule(client.Ads);
  client.AddModule(client.Analytcs);
  client.AddModule(client.Item);
  client.AddModule(client.Login);
  client.AddModule(client.IAP);
  client.AddModule(client.Notification);
  client.AddModule(client.WordFilter);
  client.AddModule(client.Game);
  client.AddModule(client.Bag);
  client.AddModule(client.Player);
  client.AddModule(client.Shop);
  client.AddModule(client.CommonPass);
  client.AddModule(client.Task);
  client.AddModule(client.BeginTask);
  client.AddModule(client.Fund);
  InstallServices(client);
}

void InstallServices(Client& client) {
  GameClient::ClientServices& services = client.Services;
  services.host = client.Native;
  services.ads = client.Ads;
  services.analytics = client.Analytcs;
  services.notifications = client.Notification;
  services.seasonPass = client.CommonPass;
  // The one line here that calls through a module pointer, hence the null check; the others only
  // pass the members along.
  if (client.IAP) client.IAP->SetPaidTracks(client.CommonPass);
  services.homeEntries.Add(client.Task);
  services.homeEntries.Add(client.BeginTask);
  services.homeEntries.Add(client.Shop);
  services.homeEntries.Add(client.CommonPass);
  services.homeEntries.Add(client.Fund);
  // Task and Shop are home entries too, so replacing either module means changing each slot it
  // fills.
  services.taskBanner = client.Task;
  services.heroPools = client.Shop;
  services.rewardBoxes = client.Shop;
}

GameClient::ClientSetup GameClientSetup() {
  GameClient::ClientSetup setup;
  setup.compose = ComposeGame;
  return setup;
}

}  // namespace App
