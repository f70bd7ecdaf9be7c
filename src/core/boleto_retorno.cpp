// The return driver: loads a return file, recognises its family and bank, and hands its lines to
// the layout's reader.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <istream>
#include <string>
#include <string_view>
#include <utility>

#include "core/boleto.h"
#include "core/cedente.h"
#include "core/registro.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/stringlist.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

namespace {

// Reads the whole stream from its start. A stream that cannot be rewound is read from where it is.
std::string LerStream(std::istream& stream) {
  stream.clear();
  stream.seekg(0, std::ios::end);
  const std::streamoff tamanho = stream.tellg();
  stream.clear();
  stream.seekg(0, std::ios::beg);
  stream.clear();
  std::string bytes;
  // Sized once when the stream tells its size (a file does), so a large file is not copied while
  // the text grows; the read below still takes whatever the stream really holds.
  if (tamanho > 0) bytes.reserve(static_cast<size_t>(tamanho));
  char bloco[1 << 16];
  while (stream.read(bloco, sizeof bloco) || stream.gcount() > 0)
    bytes.append(bloco, static_cast<size_t>(stream.gcount()));
  return bytes;
}

// A failure of the run-time's own (a reader that takes a number it must have from a column that
// holds none, or a line the file does not have): the place is added to it wherever the reading
// stands, since its words alone do not tell the host what is wrong with the file.
bool EhFalhaDaBiblioteca(const std::u16string& mensagem) {
  return mensagem.ends_with(u"' is not a valid integer value") || mensagem.ends_with(u"' is not a valid date") ||
         mensagem.ends_with(u"' is not a valid floating point value") ||
         mensagem.ends_with(u"' is not a valid date and time") || mensagem.starts_with(u"List index out of bounds");
}

// With the read-beneficiary flag on, the file's beneficiary replaces the host's. A file carries a
// datum in its own form, though: zero-filled to its column, blank-padded, upper-cased and without
// accents, cut to its width; and where a layout has no column for a datum, it carries blanks or
// zeros. The host's datum that the file's names in its own form, or that the file does not carry,
// stays as the host wrote it: the company's own return changes nothing of its beneficiary, and
// the next boleto and remittance are the ones before the read.
namespace mesmo_dado {

bool SoDigitos(const std::u16string& texto) {
  return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

bool SoZeros(const std::u16string& texto) {
  return !texto.empty() && texto.find_first_not_of(u'0') == std::u16string::npos;
}

// A code (agency, account, beneficiary code, agreement...): blanks and zeros carry none; digits
// name the same code whatever the zeros in front of them.
bool Codigo(const std::u16string& antes, const std::u16string& lido) {
  const std::u16string a = Trim(antes), d = Trim(lido);
  if (d.empty() || SoZeros(d)) return true;
  return a == d || (SoDigitos(a) && SoDigitos(d) && RemoveZerosEsquerda(a) == RemoveZerosEsquerda(d));
}

// A check digit: blanks carry none; a zero is a digit like the others.
bool Digito(const std::u16string& antes, const std::u16string& lido) {
  const std::u16string d = Trim(lido);
  return d.empty() || d == Trim(antes);
}

// A name: upper-cased, without accents and cut to its column, it is still the host's.
bool Nome(const std::u16string& antes, const std::u16string& lido) {
  const auto forma = [](const std::u16string& t) { return UpperCase(TiraAcentos(Trim(t))); };
  const std::u16string a = forma(antes), d = forma(lido);
  return a.starts_with(d);
}

// The beneficiary the host had, with what the file changed of it.
TZuvoCedente Conserva(const TZuvoCedente& antes, const TZuvoCedente& lido) {
  TZuvoCedente r = antes;
  // The digit goes with its agency: another agency never keeps the host's digit, even where the
  // file gives it none.
  if (!Codigo(antes.Agencia(), lido.Agencia())) {
    r.SetAgencia(lido.Agencia());
    r.SetAgenciaDigito(lido.AgenciaDigito());
  } else if (!Digito(antes.AgenciaDigito(), lido.AgenciaDigito())) {
    r.SetAgenciaDigito(lido.AgenciaDigito());
  }
  if (!Codigo(antes.Conta(), lido.Conta())) r.SetConta(lido.Conta());
  if (!Digito(antes.ContaDigito(), lido.ContaDigito())) r.SetContaDigito(lido.ContaDigito());
  if (!Codigo(antes.CodigoCedente(), lido.CodigoCedente())) r.SetCodigoCedente(lido.CodigoCedente());
  if (!Codigo(antes.Convenio(), lido.Convenio())) r.SetConvenio(lido.Convenio());
  if (!Codigo(antes.CodigoTransmissao(), lido.CodigoTransmissao()))
    r.SetCodigoTransmissao(lido.CodigoTransmissao());
  if (!Codigo(antes.Modalidade(), lido.Modalidade())) r.SetModalidade(lido.Modalidade());
  if (!Codigo(antes.Operacao(), lido.Operacao())) r.SetOperacao(lido.Operacao());
  if (!Nome(antes.NomeCedente(), lido.NomeCedente())) r.SetNomeCedente(lido.NomeCedente());
  // The same document, punctuated or not, goes with the host's person kind.
  const std::u16string documento = DocumentoLimpo(lido.CNPJCPF());
  if (!documento.empty() && !SoZeros(documento) && !MesmoDocumento(documento, antes.CNPJCPF())) {
    r.SetTipoInscricao(lido.TipoInscricao());
    r.SetCNPJCPF(lido.CNPJCPF());
  }
  return r;
}

}  // namespace mesmo_dado

// What a return read may change besides the title list, taken before it starts so that a read
// that fails leaves the component exactly as the host had it.
class EstadoAntesDoRetorno {
 public:
  explicit EstadoAntesDoRetorno(TZuvoBoleto& boleto)
      : fBoleto(boleto),
        fCedente(boleto.Cedente()),
        fLayoutRemessa(boleto.LayoutRemessa()),
        fNumeroArquivo(boleto.NumeroArquivo()),
        fDataArquivo(boleto.DataArquivo()),
        fDataCreditoLanc(boleto.DataCreditoLanc()),
        fNomeArqRemessa(boleto.NomeArqRemessa()),
        fNomeArqRetorno(boleto.NomeArqRetorno()) {
    // The readers fill a list of their own; the host's titles wait here until the file has
    // been read whole.
    std::swap(fTitulos, boleto.ListadeBoletos());
  }

  void GuardaLayout(TZuvoBanco::LayoutGuardado&& layout) { fLayout = std::move(layout); }

  // The read failed: everything back as it was; the titles read so far go.
  void Restaura() {
    fBoleto.Banco().RestaurarLayout(std::move(fLayout));
    std::swap(fTitulos, fBoleto.ListadeBoletos());
    fTitulos.Clear();
    fBoleto.Cedente() = fCedente;
    fBoleto.SetLayoutRemessa(fLayoutRemessa);
    fBoleto.SetNumeroArquivo(fNumeroArquivo);
    fBoleto.SetDataArquivo(fDataArquivo);
    fBoleto.SetDataCreditoLanc(fDataCreditoLanc);
    fBoleto.SetNomeArqRemessa(fNomeArqRemessa);
    fBoleto.SetNomeArqRetorno(fNomeArqRetorno);
  }

  // The read succeeded: its titles stay in place of the host's; the name of the file read was
  // only lent to the readers' messages. The beneficiary the file gave keeps the host's form of
  // what the file names the same.
  void Confirma() {
    fBoleto.SetNomeArqRetorno(fNomeArqRetorno);
    if (fBoleto.LeCedenteRetorno()) fBoleto.Cedente() = mesmo_dado::Conserva(fCedente, fBoleto.Cedente());
  }

 private:
  TZuvoBoleto& fBoleto;
  TListadeBoletos fTitulos;
  TZuvoCedente fCedente;
  TZuvoBanco::LayoutGuardado fLayout{};
  TZuvoLayoutRemessa fLayoutRemessa;
  int fNumeroArquivo;
  TDateTime fDataArquivo;
  TDateTime fDataCreditoLanc;
  std::u16string fNomeArqRemessa;
  std::u16string fNomeArqRetorno;
};

// The title's document number without what TrimView drops around it; left as it is where there
// is nothing to drop. A number held as the code page's bytes is trimmed in them, and only what is
// kept is widened: a byte stands for a unit up to the blank only where it is that unit itself.
void AparaNumeroDocumento(TZuvoTitulo& titulo) {
  const TTextoCompacto documento = titulo.Texto(TZuvoCampoTexto::NumeroDocumento);
  char16_t curto[32];
  std::u16string longo;
  std::u16string_view aparado;
  if (!documento.Largo()) {
    const std::string_view bytes = documento.Bytes();
    size_t ini = 0, fim = bytes.size();
    while (ini < fim && static_cast<unsigned char>(bytes[ini]) <= ' ') ++ini;
    while (fim > ini && static_cast<unsigned char>(bytes[fim - 1]) <= ' ') --fim;
    if (fim - ini == bytes.size()) return;
    const TTextoCompacto mantido(reinterpret_cast<const unsigned char*>(bytes.data()) + ini, fim - ini, false);
    aparado = mantido.Unidades(curto, longo);
  } else {
    const std::u16string_view unidades = documento.Unidades(curto, longo);
    aparado = TrimView(unidades);
    if (aparado.size() == unidades.size()) return;
  }
  titulo.SetNumeroDocumento(aparado);
}

// Recognises the family and the bank of the file's lines and runs the layout's reader. `nome` is
// the file name shown in the driver's messages (empty for a stream); with `nomeAosLeitores` the
// readers' messages show it too, in place of NomeArqRetorno.
//
// A read is all or nothing: the readers fill a new list, and the host's titles, beneficiary,
// layout (with the settings the host gave it) and file data are put back whole when any record
// fails; a file read whole replaces the titles.
void LerLinhasRetorno(TZuvoBoleto& boleto, const TLinhasRetorno& retorno, const std::u16string& nome,
                      bool nomeAosLeitores) {
  const JanelaDeAnosFixa hoje;
  if (retorno.Count() == 0)
    throw Exception(
        ZuvoStr(u"O Arquivo de Retorno:\r\n" + nome + u"\r\nestá vazio.\r\n Não há dados para processar"));

  const std::u16string primeira = retorno[0];
  std::u16string banco;
  TZuvoLayoutRemessa familia;
  switch (primeira.size()) {
    case 240:
      if (LerCampo(primeira, 143, 143) != u"2")
        throw Exception(ZuvoStr(nome + u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240"));
      banco = LerCampo(primeira, 1, 3);
      familia = TZuvoLayoutRemessa::c240;
      break;
    case 400:
      if (LerCampo(primeira, 1, 9) != u"02RETORNO")
        throw Exception(ZuvoStr(nome + u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400"));
      banco = LerCampo(primeira, 77, 79);
      familia = TZuvoLayoutRemessa::c400;
      break;
    default:
      throw Exception(ZuvoStr(nome + u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"));
  }

  // A bank without correspondent has number 0 there, so a file naming bank 000 passes too.
  TZuvoBanco& facade = boleto.Banco();
  const bool outroBanco =
      banco != IntToStrZero(facade.Numero(), 3) && banco != IntToStrZero(facade.NumeroCorrespondente(), 3);
  if (outroBanco && !boleto.LeCedenteRetorno())
    throw Exception(ZuvoStr(u"Arquivo de retorno de banco diferente do Cedente"));

  const std::u16string mostrado = nome.empty() ? boleto.NomeArqRetorno() : nome;
  LeituraRetorno leitura(retorno, familia == TZuvoLayoutRemessa::c240 ? 240 : 400, mostrado);
  leitura.AparaNumerosDocumento();
  // Every CNAB 400 record ends in its sequence number, so no sound line is shorter than 400 even
  // where a transfer trimmed its blanks: a shorter one was cut (an interrupted transfer leaves a
  // last detail without its end), and read as it is it would be a title of the wrong amount or
  // none. A line holding no record (blanks, an end-of-file mark) is no record to cut. CNAB 240
  // records end in blanks, so their readers keep telling a cut line by the field it ends in.
  if (familia == TZuvoLayoutRemessa::c400) {
    for (int i = 1; i < retorno.Count(); ++i) {
      if (retorno.Tamanho(i) < 400 && retorno.TemRegistro(i))
        throw ECampoRetorno(LeituraRetorno::LocalDaLinha(i) +
                            Format(u": linha incompleta: tem %d posições, e um registro CNAB400 tem 400",
                                   {static_cast<int64_t>(retorno.Tamanho(i))}));
    }
  }

  EstadoAntesDoRetorno anterior(boleto);
  try {
    boleto.SetLayoutRemessa(familia);
    if (nomeAosLeitores) boleto.SetNomeArqRetorno(nome);
    // The file tells the bank. Two numbers serve two layouts each, told apart by the wallet; a
    // return file names no wallet, so it is read as 0, which picks the layout that takes any
    // wallet other than the one of the sibling layout.
    if (outroBanco)
      anterior.GuardaLayout(facade.TrocarTipoCobranca(boleto.GetTipoCobranca(StrToIntDef(banco, 0), u"0")));

    if (familia == TZuvoLayoutRemessa::c240)
      facade.LerRetorno240(retorno);
    else
      facade.LerRetorno400(retorno);
    // A document number comes back as the host gave it, without the blanks of its column.
    for (const auto& titulo : boleto.ListadeBoletos()) AparaNumeroDocumento(*titulo);
  } catch (const ECampoRetorno&) {
    anterior.Restaura();
    throw;
  } catch (const Exception& e) {
    // A record that cannot be read, once titles are being made, and a failure of the run-time's
    // anywhere, are placed in the file; the refusals of the header keep the words the host knows,
    // and so does a message that names the file already.
    const bool jaNomeiaOArquivo = !mostrado.empty() && e.Message().find(mostrado) != std::u16string::npos;
    const bool situa =
        !jaNomeiaOArquivo && (boleto.ListadeBoletos().Count() > 0 || EhFalhaDaBiblioteca(e.Message()));
    const std::u16string local = situa ? LeituraRetorno::Local() : std::u16string();
    anterior.Restaura();
    if (local.empty()) throw;
    throw Exception(local + u": " + e.Message());
  } catch (...) {
    anterior.Restaura();
    throw;
  }
  anterior.Confirma();
}

}  // namespace

void TZuvoBoleto::LerRetorno() {
  if (fNomeArqRetorno.empty()) throw Exception(ZuvoStr(u"NomeArqRetorno deve ser informado."));
  const std::u16string nome =
      FileExists(fNomeArqRetorno) ? fNomeArqRetorno : PathWithDelim(fDirArqRetorno) + fNomeArqRetorno;
  if (!FilesExists(nome)) throw Exception(ZuvoStr(u"Arquivo não encontrado:\r\n" + nome));
  LerLinhasRetorno(*this, TLinhasRetorno::DoArquivo(nome), nome, false);
}

void TZuvoBoleto::LerRetorno(std::istream& AStream) {
  // Lines read from a stream have no file name of their own to show in the messages.
  LerLinhasRetorno(*this, TLinhasRetorno::DosBytes(LerStream(AStream)), {}, false);
}

void TZuvoBoleto::LerRetornoBytes(std::string ABytes, const std::u16string& AArquivo) {
  LerLinhasRetorno(*this, TLinhasRetorno::DosBytes(std::move(ABytes)), AArquivo, !AArquivo.empty());
}

void TZuvoBoleto::LerRetornoArquivo(const std::u16string& AArquivo) {
  LerLinhasRetorno(*this, TLinhasRetorno::DoArquivo(AArquivo), AArquivo, true);
}

}  // namespace tavro
